/*
 * Makes the objects of text rows and chooses the cell class that will show them. The choice falls
 * once, at construction; the setters change the title and picture but not the cell class.
 */
#include "toolkit/list/KWTitleCellObject.h"

#include "toolkit/list/KWTextCell.h"
#include "toolkit/list/KWTextCenterCell.h"

// Goes through the title constructor, so even an untitled row gets KWTextCell as its cell class.
KWTitleCellObject::KWTitleCellObject()
    : KWTitleCellObject(QString())
{
}

KWTitleCellObject::KWTitleCellObject(const QString &title, const Image &image, Centred centred)
    : KWCellObject(centred == Centred::Yes ? KWCellClass::of<KWTextCenterCell>() : KWCellClass::of<KWTextCell>())
    , m_title(title)
    , m_image(image)
{
}

KWTitleCellObject::KWTitleCellObject(const KWCellClass &cellClass, const QVariant &userInfo)
    : KWCellObject(cellClass, userInfo)
{
}

KWTitleCellObject::~KWTitleCellObject() = default;

std::shared_ptr<KWTitleCellObject> KWTitleCellObject::objectWithTitle(const QString &title, const Image &image)
{
    return std::make_shared<KWTitleCellObject>(title, image);
}

std::shared_ptr<KWTitleCellObject> KWTitleCellObject::objectWithTitle(const QString &title)
{
    return std::make_shared<KWTitleCellObject>(title);
}

std::shared_ptr<KWTitleCellObject> KWTitleCellObject::objectWithCenterTitle(const QString &title)
{
    // The null image is passed only to reach the third argument, which selects KWTextCenterCell.
    return std::make_shared<KWTitleCellObject>(title, Image(), Centred::Yes);
}
