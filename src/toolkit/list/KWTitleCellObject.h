#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/table/KWCellObject.h"

#include <QString>

// A text row, with an optional picture; made as a centred title it is the placeholder row
// shown while data loads.
class KWTitleCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWTitleCellObject)

public:
    enum class Centred { No, Yes };

    KWTitleCellObject();
    explicit KWTitleCellObject(const QString &title, const Image &image = Image(), Centred centred = Centred::No);
    // The kit's form: the given cell class, no title, no picture.
    KWTitleCellObject(const KWCellClass &cellClass, const QVariant &userInfo);
    ~KWTitleCellObject() override;

    static std::shared_ptr<KWTitleCellObject> objectWithTitle(const QString &title, const Image &image);
    static std::shared_ptr<KWTitleCellObject> objectWithTitle(const QString &title);
    static std::shared_ptr<KWTitleCellObject> objectWithCenterTitle(const QString &title);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    Image image() const { return m_image; }
    void setImage(const Image &image) { m_image = image; }

private:
    QString m_title;
    Image m_image;
};
