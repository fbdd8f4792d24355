#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

#include <QMap>
#include <QMarginsF>

class ImageView;
class Label;

// A custom button: per state a title, title colour, picture and background picture, each
// falling back to the normal state's (a selected button being pressed first to the selected
// state's). Picture and title sit side by side in the middle; a picture larger than the button
// is drawn into it by the image view's content mode.
class Button : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Button)

public:
    explicit Button(const QRectF &frame = QRectF());
    ~Button() override;

    void setTitle(const QString &title, unsigned state = Normal);
    QString title(unsigned state = Normal) const;
    QString currentTitle() const;
    void setTitleColor(const QColor &color, unsigned state = Normal);
    QColor titleColor(unsigned state = Normal) const;
    QColor currentTitleColor() const;
    void setImage(const Image &image, unsigned state = Normal);
    Image image(unsigned state = Normal) const;
    Image currentImage() const;
    void setBackgroundImage(const Image &image, unsigned state = Normal);
    Image backgroundImage(unsigned state = Normal) const;
    Image currentBackgroundImage() const;

    // The title's font and lines are set on the label.
    Label *titleLabel() const { return m_titleLabel; }
    ImageView *imageView() const { return m_imageView; }

    QMarginsF contentEdgeInsets() const { return m_contentInsets; }
    void setContentEdgeInsets(const QMarginsF &insets);
    QMarginsF titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const QMarginsF &insets);
    QMarginsF imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const QMarginsF &insets);

    // Pictures drawn darker while pressed, unless the pressed state has its own.
    bool adjustsImageWhenHighlighted() const { return m_adjustsImageWhenHighlighted; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    // A glow in the middle while pressed.
    bool showsTouchWhenHighlighted() const { return m_showsTouchWhenHighlighted; }
    void setShowsTouchWhenHighlighted(bool shows);
    // Whether the glow shows now.
    bool isShowingTouchGlow() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

protected:
    void stateDidChange() override;

private:
    template<class T>
    static T lookup(const QMap<unsigned, T> &values, unsigned state);
    void refresh();
    QSizeF titleSize() const;
    bool dimsNow(const QMap<unsigned, Image> &images) const;

    QMap<unsigned, QString> m_titles;
    QMap<unsigned, QColor> m_titleColors;
    QMap<unsigned, Image> m_images;
    QMap<unsigned, Image> m_backgroundImages;
    Label *m_titleLabel = nullptr;
    ImageView *m_imageView = nullptr;
    View *m_glow = nullptr;
    QMarginsF m_contentInsets;
    QMarginsF m_titleInsets;
    QMarginsF m_imageInsets;
    bool m_adjustsImageWhenHighlighted = true;
    bool m_showsTouchWhenHighlighted = false;
};
