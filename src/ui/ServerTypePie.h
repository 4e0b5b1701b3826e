#pragma once

// The small pie chart of the node directory window: how many nodes run each cluster software, one slice
// per kind, the smallest first, no legend and no labels; the hint names the kinds.

#include "ServerTypeCounts.h"

#include <QWidget>
#include <vector>

namespace veluna {

class ServerTypePie : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kHint =
        "Servers using each software (DXSpider; AR-Cluster; clx; DxNet; others; unknown)";

    explicit ServerTypePie(QWidget* parent = nullptr);

    void setCounts(const ServerTypeCounts& counts);
    const std::vector<ServerTypeSlice>& slices() const { return slices_; }

    QSize sizeHint() const override { return {96, 96}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ServerTypeSlice> slices_;
};

} // namespace veluna
