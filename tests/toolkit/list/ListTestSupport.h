#pragma once

// Cell objects and cells shared by the list tests: a note row with a measured cell.

#include "platform/ui/Label.h"
#include "platform/ui/table/KWCellObject.h"
#include "toolkit/list/CalculateHeightCell.h"

#include <QPointer>

namespace ListTest {

// A note: a title and a body that may grow by some points, and an optional tag strip.
class NoteObject : public KWCellObject
{
    Q_OBJECT

public:
    explicit NoteObject(const QString &title, double grow = 0, bool showsBody = true, bool showsTags = false);

    QString title;
    double grow = 0;
    bool showsBody = true;
    bool showsTags = false;
};

class UrgentNoteObject : public NoteObject
{
    Q_OBJECT

public:
    using NoteObject::NoteObject;
};

// Its layout: a title at the top (5 … 25), a body label at y 40, 21 high, and a tag strip
// at y 70 whose tag reaches down to 105. The body grows and hides, the strip shows, as the
// note says; everything else stays as laid out.
class NoteCell : public CalculateHeightCell
{
    Q_OBJECT

public:
    explicit NoteCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());

    void updateCellWithObject(KWCellObject *object) override;

    Label *title = nullptr;
    Label *body = nullptr;
    View *tags = nullptr;
    int updates = 0;
};

// The same cell with a margin of 10 under the content.
class RoomyNoteCell : public NoteCell
{
    Q_OBJECT

public:
    using NoteCell::NoteCell;
    double calculatedContentHeightFromSubviewFrames() override { return minHeightFromSubViewFrames() + 10; }
};

} // namespace ListTest
