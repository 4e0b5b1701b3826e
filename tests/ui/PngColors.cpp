// png_colors FILE RRGGBB... : succeeds when every colour covers at least 50 pixels of the PNG, and prints
// how many pixels each colour covers.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_colors FILE RRGGBB...\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "png_colors: cannot read %s\n", argv[1]);
        return 1;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const QRgb wanted = QString::fromLatin1(argv[i]).toUInt(nullptr, 16) & 0xFFFFFF;
        long count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == wanted;
        std::printf("%s %ld\n", argv[i], count);
        if (count < 50)
            status = 1;
    }
    return status;
}
