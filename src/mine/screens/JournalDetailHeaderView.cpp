/*
 * Fills the header above the volume grid from a magazine and fits its own height to the content
 * block. The block holds the cover on the left and the text column on the right, and its top
 * offset doubles as the bottom margin. Asking for the size goes through the same update, so
 * measuring also changes what the header shows.
 */
#include "mine/screens/JournalDetailHeaderView.h"

#include "mine/data/MagazineModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

constexpr double kJournalHeaderMargin = 10;

} // namespace

JournalDetailHeaderView *JournalDetailHeaderView::journalDetailHeaderView()
{
    return new JournalDetailHeaderView;
}

JournalDetailHeaderView::JournalDetailHeaderView(const QRectF &frame)
    : CollectionReusableView(frame)
{
    setBackgroundColor(Qt::white);
    m_vContent = new View(QRectF(kJournalHeaderMargin, kJournalHeaderMargin, frame.width() - 2 * kJournalHeaderMargin, 150));
    m_vContent->setAutoresizingMask(View::FlexibleWidth);
    m_ivJournal = new ImageView(QRectF(0, 0, 100, 150));
    m_ivJournal->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivJournal->setClipsToBounds(true);
    // The frames here are relative to the content block: the text starts 15 after the 100 wide
    // cover and ends at 350, inside the block's 355.
    m_lblTitle = MineParts::label(QRectF(115, 10, 235, 24), 18, QColor(0x33, 0x33, 0x33), true);
    m_lblTotal = MineParts::label(QRectF(115, 44, 235, 18), 14, QColor(0x66, 0x66, 0x66));
    m_lblUpdateInfo = MineParts::label(QRectF(115, 70, 235, 18), 14, QColor(0x28, 0x9b, 0x62));
    m_tvIntro = new TextView(QRectF(115, 96, 235, 50));
    // The layout keeps room for an introduction the service does not send.
    m_tvIntro->setText(QString());
    m_tvIntro->setHidden(true);
    for (View *part : QList<View *>{m_ivJournal, m_lblTitle, m_lblTotal, m_lblUpdateInfo, m_tvIntro})
        m_vContent->addSubview(part);
    addSubview(m_vContent);
}

JournalDetailHeaderView::~JournalDetailHeaderView() = default;

void JournalDetailHeaderView::updateInfoWithMagazineModel(const MagazineModel &magazine)
{
    ImageViewLoading::setImageWithURL(m_ivJournal, magazine.cover, QStringLiteral("journal_placeholder"));
    m_lblTitle->setText(magazine.title);
    m_lblTotal->setText(QStringLiteral("共%1期").arg(magazine.total_count));
    m_lblUpdateInfo->setText(QStringLiteral("更新至%1").arg(magazine.last_update_vol));
    QRectF frame = this->frame();
    // With the block 150 high and 10 from the top this gives 170, the same as kHeaderHeight, which
    // the grid's layout reserves.
    frame.setHeight(m_vContent->frame().height() + 2 * m_vContent->frame().top());
    setFrame(frame);
}

QSizeF JournalDetailHeaderView::sizeWithMagazineModel(const MagazineModel &magazine)
{
    // The height is only known once the update has set the frame, so the size is read after it.
    updateInfoWithMagazineModel(magazine);
    return frame().size();
}
