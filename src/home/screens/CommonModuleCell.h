#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/table/CollectionViewCell.h"

class Button;
class CommonModuleCell;
class Label;

// What a tile tells its grid.
class CommonModuleCellDelegate
{
public:
    virtual ~CommonModuleCellDelegate() = default;
    // 1 on entering edit mode, 0 on leaving it.
    virtual void moduleCellChangeState(CommonModuleCell *cell, int state) = 0;
    virtual void moduleCellDoDelete(CommonModuleCell *cell) = 0;
};

// A function tile: icon over caption. A long press starts the edit mode, in which the tile
// wiggles (a widget cannot turn, so the icon paints itself rotated by ±0.08 radians, back and
// forth every 0.1 s) and shows its delete button; a tap leaves it.
class CommonModuleCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonModuleCell)

public:
    static inline const QString kReuseIdentifier = QStringLiteral("ModuleIdentifier");
    static constexpr double kWiggleAngle = 0.08;
    static constexpr double kWiggleDuration = 0.1;
    static constexpr int kWiggleRepeats = 10000;

    explicit CommonModuleCell(const QRectF &frame = QRectF(0, 0, 80, 90));
    ~CommonModuleCell() override;

    // Not kept: the grid outlives its cells.
    void setDelegate(CommonModuleCellDelegate *delegate) { m_delegate = delegate; }
    bool isEditMode() const { return m_isEditMode; }
    // The icon's rotation in radians at this moment.
    double wiggleAngle() const;

    void enableEdit();
    void disableEdit();
    void setupUI(bool editing);
    void changeState(int state);

    void actionLongPress();
    void actionTap();
    void actionDelete();

    ImageView *vModuleIcon() const { return m_vModuleIcon; }
    Label *lblModuleTitle() const { return m_lblModuleTitle; }
    Button *btnClose() const { return m_btnClose; }

    void prepareForReuse() override;

private:
    void wiggle(double from, double to, int remaining);

    CommonModuleCellDelegate *m_delegate = nullptr;
    ImageView *m_vModuleIcon = nullptr;
    Label *m_lblModuleTitle = nullptr;
    Button *m_btnClose = nullptr;
    bool m_isEditMode = false;
};
