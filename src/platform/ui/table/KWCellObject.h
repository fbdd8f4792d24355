#pragma once

#include "platform/ui/table/KWCellClass.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

// One row of a table model: the cell class that shows it and what the cell needs. Screens
// derive their own kinds, and the factory, the row actions and the cell-created blocks tell
// the kinds apart by their class.
class KWCellObject : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWCellObject)

public:
    KWCellObject();
    explicit KWCellObject(const KWCellClass &cellClass, const QVariant &userInfo = QVariant());
    ~KWCellObject() override;

    KWCellClass cellClass() const { return m_cellClass; }
    void setCellClass(const KWCellClass &cellClass) { m_cellClass = cellClass; }
    QVariant userInfo() const { return m_userInfo; }
    void setUserInfo(const QVariant &userInfo) { m_userInfo = userInfo; }
    // The style of a cell made for the object; none for the default style.
    virtual std::optional<TableViewCell::CellStyle> cellStyle() const;

private:
    KWCellClass m_cellClass;
    QVariant m_userInfo;
};

using KWCellObjectPtr = std::shared_ptr<KWCellObject>;
