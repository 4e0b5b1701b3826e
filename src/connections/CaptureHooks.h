#pragma once

// The terminal hooks the receive path is given: everything goes to the window's hooks except the capture
// of completed lines, which goes to the capture files once they exist.

#include "CaptureFiles.h"
#include "TerminalHooks.h"

namespace veluna {

class CaptureHooks : public TerminalHooks {
public:
    explicit CaptureHooks(TerminalHooks& window) : window_(window) {}
    void setCaptures(CaptureFiles* captures) { captures_ = captures; }

    bool terminalShown(int terminal) const override { return window_.terminalShown(terminal); }
    void focusInputLine(int terminal) override { window_.focusInputLine(terminal); }
    void terminalScrolled(int terminal) override { window_.terminalScrolled(terminal); }
    bool CaptureWriteLine(int connection, std::string_view line) override {
        return captures_ ? captures_->CaptureWriteLine(connection, line) : true;
    }

private:
    TerminalHooks& window_;
    CaptureFiles* captures_ = nullptr;
};

} // namespace veluna
