/*
 * Declares the contacts row, which takes its data from a row object and reports a tap on the phone
 * area through a callback.
 */
#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;

// The contacts row: the class's contact person and, when the class gives one, the phone
// number, whose area calls it.
class TrainingDetailContactsCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailContactsCell)

public:
    explicit TrainingDetailContactsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingDetailContactsCell() override;

    void updateCellWithObject(KWCellObject *object) override;

    // May stay empty, and then a tap does nothing. It is not called while the phone area is
    // hidden.
    std::function<void()> telBlock;

    // These views exist from construction on; without a phone, lblTel and vTel are hidden, not
    // null.
    Label *lblContactsPerson() const { return m_lblContactsPerson; }
    Label *lblTel() const { return m_lblTel; }
    Button *vTel() const { return m_vTel; }
    View *vWhiteBg() const { return m_vWhiteBg; }
    View *vLine() const { return m_vLine; }

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    Label *m_lblContactsPerson = nullptr;
    Label *m_lblTel = nullptr;
    Button *m_vTel = nullptr;
    View *m_vWhiteBg = nullptr;
    View *m_vLine = nullptr;
};
