/*
 * Builds the note row that the list tests measure. The object names NoteCell as its cell class,
 * and an update carries the note's text, hidden flags and growth into subviews laid out once in
 * the constructor.
 */
#include "toolkit/list/ListTestSupport.h"

#include "platform/ui/table/KWCellClass.h"

namespace ListTest {

NoteObject::NoteObject(const QString &title, double grow, bool showsBody, bool showsTags)
    : KWCellObject(KWCellClass::of<NoteCell>())
    , title(title)
    , grow(grow)
    , showsBody(showsBody)
    , showsTags(showsTags)
{
}

NoteCell::NoteCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    title = new Label(QRectF(15, 5, 290, 20));
    body = new Label(QRectF(15, 40, 290, 21));
    body->setNumberOfLines(0);
    tags = new View(QRectF(0, 70, 320, 10));
    // The tag overhangs its strip: the strip ends at 70 + 10 = 80, the tag at 70 + 5 + 30 = 105.
    auto *tag = new View(QRectF(5, 5, 10, 30));
    tag->setBackgroundColor(QColor(243, 163, 39));
    tags->addSubview(tag);
    tags->setHidden(true);
    contentView()->addSubview(title);
    contentView()->addSubview(body);
    contentView()->addSubview(tags);
}

void NoteCell::updateCellWithObject(KWCellObject *object)
{
    ++updates;
    auto *note = qobject_cast<NoteObject *>(object);
    if (!note)
        return;
    title->setText(note->title);
    body->setText(note->title + QStringLiteral("的正文"));
    body->setHidden(!note->showsBody);
    tags->setHidden(!note->showsTags);
    // Growth adds to the present frame: with grow 20 the body goes from 21 to 41, and to 61 on a
    // second update.
    if (note->grow > 0) {
        const QRectF frame = body->frame();
        body->setFrame(QRectF(frame.x(), frame.y(), frame.width(), frame.height() + note->grow));
    }
}

} // namespace ListTest
