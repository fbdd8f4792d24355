/*
 * Lays out a card of fixed size once, then refills it from a staff model whenever the grid hands
 * it out. The button's enabled state carries whether the colleague has been wished, and a tap goes
 * through actionWish to the wishUser callback, so the card itself sends nothing and changes no
 * model.
 */
#include "mine/screens/BirthdayWishesCell.h"

#include "mine/data/BirthStaffModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"

BirthdayWishesCell::BirthdayWishesCell()
{
    setFrame(QRectF(0, 0, itemWidth, itemHeight));
    // bounds() follows from the frame set just above; taken earlier, it would not have the card's
    // size.
    m_contentBackgroundView = new View(bounds());
    m_contentBackgroundView->setBackgroundColor(Qt::white);
    m_contentBackgroundView->setBorderWidth(1);
    m_contentBackgroundView->setBorderColor(QColor(202, 202, 202));
    // Centred across the card: (110 - 50) / 2 = 30 points remain on each side. The radius of 25
    // below is half the side, which makes the picture round once it is clipped.
    m_headImageView = new ImageView(QRectF((itemWidth - 50) / 2, 10, 50, 50));
    m_headImageView->setContentMode(View::ContentMode::ScaleAspectFill);
    m_headImageView->setClipsToBounds(true);
    m_headImageView->setCornerRadius(25);
    m_nameLabel = MineParts::label(QRectF(5, 64, itemWidth - 10, 20), 14, QColor(0x33, 0x33, 0x33), true);
    m_nameLabel->setTextAlignment(Qt::AlignCenter);
    m_departmentLabel = MineParts::label(QRectF(5, 84, itemWidth - 10, 18), 12, QColor(0x99, 0x99, 0x99));
    m_departmentLabel->setTextAlignment(Qt::AlignCenter);
    m_blessButton = new Button(QRectF(15, 106, itemWidth - 30, 26));
    m_blessButton->setTitle(QStringLiteral("送祝福"));
    // Shown while the button is disabled, so setupCellWithStaffModel only has to switch the
    // enabled state to change the wording.
    m_blessButton->setTitle(QStringLiteral("已祝福"), Control::Disabled);
    m_blessButton->setTitleColor(Qt::white);
    m_blessButton->titleLabel()->setFont(Font::systemFont(13));
    m_blessButton->setBackgroundColor(QColor(241, 90, 74));
    m_blessButton->setCornerRadius(13);
    m_blessButton->addTarget(this, Control::TouchUpInside, [this](Control *) { actionWish(); });
    m_blessCountLabel = MineParts::label(QRectF(5, 136, itemWidth - 10, 18), 12, QColor(241, 90, 74));
    m_blessCountLabel->setTextAlignment(Qt::AlignCenter);
    for (View *view : {static_cast<View *>(m_headImageView), static_cast<View *>(m_nameLabel),
                       static_cast<View *>(m_departmentLabel), static_cast<View *>(m_blessButton),
                       static_cast<View *>(m_blessCountLabel)})
        m_contentBackgroundView->addSubview(view);
    contentView()->addSubview(m_contentBackgroundView);
}

BirthdayWishesCell::~BirthdayWishesCell() = default;

void BirthdayWishesCell::setupCellWithStaffModel(const BirthStaffModel &staff)
{
    ImageViewLoading::setImageWithURL(m_headImageView, staff.header_url, QStringLiteral("Demo_Avatar"));
    m_nameLabel->setText(staff.staff_name);
    m_departmentLabel->setText(staff.dept_name);
    m_blessButton->setEnabled(!staff.has_blessed);
    // The background has no per-state value here, so both colours are set explicitly; a reused
    // card would otherwise keep the grey of the colleague it showed before.
    m_blessButton->setBackgroundColor(staff.has_blessed ? QColor(0xcc, 0xcc, 0xcc) : QColor(241, 90, 74));
    // Read after setEnabled, because the current title depends on the state: a wished colleague
    // gives "已祝福".
    m_blessButton->setAccessibilityLabel(m_blessButton->currentTitle());
    m_blessCountLabel->setText(QString::number(staff.blessing_count));
    setAccessibilityLabel(staff.staff_name + QLatin1Char(' ') + staff.dept_name);
}

void BirthdayWishesCell::actionWish()
{
    // Calling an empty std::function throws, so a card without a callback ignores the tap.
    if (wishUser)
        wishUser(this);
}
