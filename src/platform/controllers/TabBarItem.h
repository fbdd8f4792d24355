#pragma once

#include "platform/ui/Image.h"

#include <QObject>
#include <QString>

// What a tab bar shows for one screen: a title, a picture for each state and a badge.
class TabBarItem : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabBarItem)

public:
    explicit TabBarItem(const QString &title = {}, const Image &image = {}, const Image &selectedImage = {},
                        QObject *parent = nullptr);
    ~TabBarItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    Image image() const { return m_image; }
    void setImage(const Image &image);
    // The normal picture when none is set.
    Image selectedImage() const { return m_selectedImage.isNull() ? m_image : m_selectedImage; }
    void setSelectedImage(const Image &image);
    // Empty: no badge.
    QString badgeValue() const { return m_badgeValue; }
    void setBadgeValue(const QString &value);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    Image m_image;
    Image m_selectedImage;
    QString m_badgeValue;
    int m_tag = 0;
};
