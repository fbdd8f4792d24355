/*
 * Builds row objects that add a second text and a cell style to a title row. The constructors that
 * take a title end in the first one, which sets the subtitle style, and the factory functions wrap
 * that one in a shared pointer.
 */
#include "toolkit/list/KWSubtitleCellObject.h"

KWSubtitleCellObject::KWSubtitleCellObject(const QString &title, const QString &subtitle, const Image &image)
    : KWTitleCellObject(title, image)
    , m_subtitle(subtitle)
    , m_cellStyle(TableViewCell::CellStyle::Subtitle)
{
}

KWSubtitleCellObject::KWSubtitleCellObject(const QString &title, const Image &image)
    : KWSubtitleCellObject(title, QString(), image)
{
}

// The style is not set here, so it keeps the header's Default until setCellStyle is called.
KWSubtitleCellObject::KWSubtitleCellObject(const KWCellClass &cellClass, const QVariant &userInfo)
    : KWTitleCellObject(cellClass, userInfo)
{
}

KWSubtitleCellObject::~KWSubtitleCellObject() = default;

std::shared_ptr<KWSubtitleCellObject> KWSubtitleCellObject::objectWithTitle(const QString &title,
                                                                           const QString &subtitle, const Image &image)
{
    return std::make_shared<KWSubtitleCellObject>(title, subtitle, image);
}

std::shared_ptr<KWSubtitleCellObject> KWSubtitleCellObject::objectWithTitle(const QString &title,
                                                                           const QString &subtitle)
{
    return std::make_shared<KWSubtitleCellObject>(title, subtitle);
}
