/*
 * Checks that the TNC page shows stored start and exit command strings one command per editor line
 * and stores edited text back with CRLF endings. Each test assigns settings, calls open() to build
 * the page, then reads editors by object name or the form taken from the page.
 */
#include "TncPage.h"

#include "PageFixture.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

using namespace veluna;

namespace {

class TncPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<TncPage> page;

    // Replaces any earlier page, so settings must be assigned before this call.
    void open() { page = makePage<TncPage>(); }
    QPlainTextEdit* editor(const char* name) { return child<QPlainTextEdit>(*page, name); }
};

} // namespace

TEST_F(TncPageTest, OneCommandPerLineBothWays) {
    settings.TNCINI = "ESC K\r\n# a remark\r\nMYCALL F1ABC";
    settings.TNCEXI = "ESC D\r\n";
    open();
    // The remark line counts as a block, giving three.
    EXPECT_EQ(editor("startCommands")->blockCount(), 3);
    EXPECT_EQ(editor("startCommands")->document()->findBlockByNumber(2).text(),
              QStringLiteral("MYCALL F1ABC"));
    OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.TNCINI, settings.TNCINI);
    EXPECT_EQ(form.values.TNCEXI, settings.TNCEXI);
}

TEST_F(TncPageTest, TypedLinesAreStoredWithCrLf) {
    // Empty text stays empty, a blank line yields a doubled CRLF, and a trailing newline keeps a
    // trailing CRLF.
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral(""), ""},
        {QStringLiteral("ESC K"), "ESC K"},
        {QStringLiteral("a\nb\n\nc"), "a\r\nb\r\n\r\nc"},
        {QStringLiteral("MYCALL F1ABC\n"), "MYCALL F1ABC\r\n"},
    };
    open();
    for (const auto& [typed, stored] : cases) {
        editor("exitCommands")->setPlainText(typed);
        EXPECT_EQ(taken(*page).values.TNCEXI, stored) << typed.toStdString();
    }
}

TEST_F(TncPageTest, LinesEndedByALoneCrOrLfAreLinesToo) {
    settings.TNCINI = "one\ntwo\rthree";
    open();
    EXPECT_EQ(editor("startCommands")->blockCount(), 3);
    // A lone LF and a lone CR both come back as CRLF.
    EXPECT_EQ(taken(*page).values.TNCINI, "one\r\ntwo\r\nthree");
}
