/*
 * Converts between the engine's 8-bit bytes and Qt's Unicode strings using QStringDecoder and
 * QStringEncoder for the chosen encoding name. When Qt has no converter for that name, it falls
 * back to Latin-1.
 */
#include "ByteText.h"

namespace veluna {

ByteText::ByteText(bool japanese) {
    setJapanese(japanese);
}

void ByteText::setJapanese(bool japanese) {
    encoding_ = japanese ? QByteArrayLiteral("Shift-JIS") : QByteArrayLiteral("Windows-1252");
}

QString ByteText::toDisplay(std::string_view bytes) const {
    // A new decoder on each call, so no partial state carries from one text to the next.
    QStringDecoder decoder(encoding_.constData());
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!decoder.isValid())
        return QString::fromLatin1(view);
    return decoder.decode(view);
}

std::string ByteText::fromInput(const QString& text) const {
    QStringEncoder encoder(encoding_.constData());
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace veluna
