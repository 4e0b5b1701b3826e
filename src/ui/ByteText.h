#pragma once

// The engine keeps texts as bytes of the program's 8-bit character set (Windows-1252, or Shift-JIS under
// the Japanese language); the widgets show and take Unicode. This is the one place that converts.

#include <QString>
#include <QStringConverter>
#include <string>
#include <string_view>

namespace veluna {

class ByteText {
public:
    explicit ByteText(bool japanese = false);
    void setJapanese(bool japanese);

    QString toDisplay(std::string_view bytes) const;
    std::string fromInput(const QString& text) const;

private:
    QByteArray encoding_;
};

} // namespace veluna
