#pragma once

// Plain measured rows that carry a given content: a bold title, a text of any length measured
// to its lines, and a set of items (a picture over a name, or a line of text each) laid out in
// a grid or on the pages of a paging strip. A benchmark gives them the same content as its
// screen's rows, so that its peer shows the same rows drawn the plain way.

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/table/KWCellObject.h"
#include "toolkit/list/CalculateHeightCell.h"

#include <QStringList>

namespace BenchPlainRows {

class PlainRow : public KWCellObject
{
    Q_OBJECT

public:
    enum class Items { Grid, Pages };

    PlainRow();

    QString title;
    QString text;
    QStringList items;
    // Items with a picture over their name, as participants are shown.
    bool itemPictures = false;
    Items itemLayout = Items::Grid;
    int columns = 4;
    double itemHeight = 78;
};

class PlainRowCell : public CalculateHeightCell
{
    Q_OBJECT

public:
    static constexpr double width = 375;

    PlainRowCell(CellStyle style = CellStyle::Default, const QString &identifier = QString())
        : CalculateHeightCell(style, identifier)
    {
        m_title = new Label(QRectF(10, 8, width - 20, 20));
        m_title->setFont(Font::boldSystemFont(15));
        m_text = new Label(QRectF(10, 32, width - 20, 17));
        m_text->setFont(Font::systemFont(13));
        m_text->setNumberOfLines(0);
        m_items = new View(QRectF(0, 53, width, 0));
        contentView()->addSubview(m_title);
        contentView()->addSubview(m_text);
        contentView()->addSubview(m_items);
        storeSubViewFrame();
    }

    void updateCellWithObject(KWCellObject *object) override
    {
        auto *row = static_cast<PlainRow *>(object);
        m_title->setText(row->title);
        m_text->setText(row->text);
        const QRectF text = m_text->frame();
        const double textHeight = row->text.isEmpty() ? 0 : m_text->sizeThatFits(QSizeF(text.width(), 0)).height();
        m_text->setFrame(QRectF(text.x(), text.y(), text.width(), textHeight));

        // The items are made again at each update, as a plain row would.
        for (View *item : m_items->subviews())
            item->removeFromSuperviewAndRelease();
        const double top = text.y() + textHeight + 4;
        if (row->items.isEmpty()) {
            m_items->setFrame(QRectF(0, top, width, 0));
            return;
        }
        if (row->itemLayout == PlainRow::Items::Pages) {
            auto *strip = new ScrollView(QRectF(0, 0, width, row->itemHeight));
            strip->setPagingEnabled(true);
            strip->setContentSize(QSizeF(width * double(row->items.size()), row->itemHeight));
            for (int i = 0; i < row->items.size(); ++i)
                strip->addSubview(item(*row, i, QRectF(width * i, 0, width, row->itemHeight)));
            m_items->addSubview(strip);
            auto *pages = new PageControl(QRectF(0, row->itemHeight - 20, width, 20));
            pages->setNumberOfPages(int(row->items.size()));
            m_items->addSubview(pages);
            m_items->setFrame(QRectF(0, top, width, row->itemHeight));
            return;
        }
        const double itemWidth = width / row->columns;
        for (int i = 0; i < row->items.size(); ++i)
            m_items->addSubview(item(*row, i, QRectF(itemWidth * (i % row->columns), row->itemHeight * (i / row->columns), itemWidth, row->itemHeight)));
        const int lines = int((row->items.size() + row->columns - 1) / row->columns);
        m_items->setFrame(QRectF(0, top, width, row->itemHeight * lines));
    }

private:
    static View *item(const PlainRow &row, int index, const QRectF &frame)
    {
        auto *item = new View(frame);
        const double pictureSide = row.itemPictures ? 50 : 0;
        if (row.itemPictures) {
            auto *picture = new ImageView(QRectF((frame.width() - pictureSide) / 2, 4, pictureSide, pictureSide));
            picture->setImage(Image::named(QStringLiteral("user_default_avatar2")));
            item->addSubview(picture);
        }
        auto *name = new Label(QRectF(0, pictureSide + 6, frame.width(), 16));
        name->setFont(Font::systemFont(13));
        name->setTextAlignment(Qt::AlignCenter);
        name->setText(row.items.at(index));
        item->addSubview(name);
        return item;
    }

    Label *m_title = nullptr;
    Label *m_text = nullptr;
    View *m_items = nullptr;
};

inline PlainRow::PlainRow()
    : KWCellObject(KWCellClass::of<PlainRowCell>())
{
}

} // namespace BenchPlainRows
