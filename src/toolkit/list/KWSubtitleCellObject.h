/*
 * Holds the data of a two-text row for the cell that shows it. The title and picture stay in the
 * base class, while the subtitle and the style are kept here; KWTextCell finds the subtitle by
 * casting the row object to this class.
 */
#pragma once

#include "toolkit/list/KWTitleCellObject.h"

// A text row with a smaller text beneath it: its cells are made in the subtitle style.
class KWSubtitleCellObject : public KWTitleCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWSubtitleCellObject)

public:
    KWSubtitleCellObject(const QString &title, const QString &subtitle, const Image &image = Image());
    KWSubtitleCellObject(const QString &title, const Image &image);
    KWSubtitleCellObject(const KWCellClass &cellClass, const QVariant &userInfo);
    ~KWSubtitleCellObject() override;

    static std::shared_ptr<KWSubtitleCellObject> objectWithTitle(const QString &title, const QString &subtitle,
                                                                 const Image &image);
    static std::shared_ptr<KWSubtitleCellObject> objectWithTitle(const QString &title, const QString &subtitle);

    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &subtitle) { m_subtitle = subtitle; }
    // This override answers a value in every case, never an empty optional.
    std::optional<TableViewCell::CellStyle> cellStyle() const override { return m_cellStyle; }
    void setCellStyle(TableViewCell::CellStyle style) { m_cellStyle = style; }

private:
    QString m_subtitle;
    // This initial value lasts only in the cell class constructor; the title constructors replace
    // it with Subtitle.
    TableViewCell::CellStyle m_cellStyle = TableViewCell::CellStyle::Default;
};
