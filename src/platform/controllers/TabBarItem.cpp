/*
 * Holds what one tab shows and emits changed() when it is set: the title and badge setters stay
 * silent for an equal value, while the picture setters emit on every call, as they make no
 * comparison.
 */
#include "platform/controllers/TabBarItem.h"

TabBarItem::TabBarItem(const QString &title, const Image &image, const Image &selectedImage, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_image(image)
    , m_selectedImage(selectedImage)
{
}

TabBarItem::~TabBarItem() = default;

void TabBarItem::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void TabBarItem::setImage(const Image &image)
{
    m_image = image;
    emit changed();
}

void TabBarItem::setSelectedImage(const Image &image)
{
    m_selectedImage = image;
    emit changed();
}

void TabBarItem::setBadgeValue(const QString &value)
{
    if (value == m_badgeValue)
        return;
    m_badgeValue = value;
    emit changed();
}
