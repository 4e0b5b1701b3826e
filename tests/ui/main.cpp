#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a QApplication; they run on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    // Listing the tests at build time happens without the test's environment.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
