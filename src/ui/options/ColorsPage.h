#pragma once

// The Colours page of the options dialog: the 31 colour rows, each drawn in its own colours, the text and
// background colour pickers, the Transparent box of the highlighted line kinds and the Defaults button. The
// page edits a working copy (WorkingColors) taken when the dialog is shown; OK takes it back.

#include "OptionsPage.h"
#include "WorkingColors.h"

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace veluna {

class ColorsPage : public OptionsPage {
    Q_OBJECT
public:
    ColorsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    const WorkingColors& workingColors() const { return working_; }

private:
    enum class Layer { Text, Background };

    void takeWorkingColors();
    int currentRow() const;
    void showRows();
    void showRowControls();
    void pickColor(Layer layer);
    void transparentClicked(bool transparent);
    void defaultsClicked();

    WorkingColors working_;
    std::array<std::string, 16> customColors_;

    QGroupBox* group_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* textButton_ = nullptr;
    QPushButton* backgroundButton_ = nullptr;
    QCheckBox* transparent_ = nullptr;
    QPushButton* defaults_ = nullptr;
};

} // namespace veluna
