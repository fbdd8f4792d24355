/*
 * Lays out one volume of the grid from the frame given at construction, with the cover above the
 * name and the new mark in the cover's top right corner. An update fills in the volume and clears
 * the mark, so the caller sets the mark afterwards.
 */
#include "mine/screens/JournalCollectionViewCell.h"

#include "mine/data/JournalModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"

JournalCollectionViewCell::JournalCollectionViewCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    // At 100 by 168 the cover is 140 high and the name runs from 144 to 164, 4 below the cover.
    m_journalImageView = new ImageView(QRectF(0, 0, frame.width(), frame.height() - 28));
    m_journalImageView->setContentMode(View::ContentMode::ScaleAspectFill);
    m_journalImageView->setClipsToBounds(true);
    m_journalNameLabel = MineParts::label(QRectF(0, frame.height() - 24, frame.width(), 20), 12, QColor(0x33, 0x33, 0x33));
    m_journalNameLabel->setTextAlignment(Qt::AlignCenter);
    m_ivNewFlag = new ImageView(QRectF(frame.width() - 30, 0, 30, 30));
    m_ivNewFlag->setImage(Image::named(QStringLiteral("journal_new_flag")));
    m_ivNewFlag->setAccessibilityLabel(QStringLiteral("新"));
    m_ivNewFlag->setHidden(true);
    // The mark is added last so that it lies over the cover.
    for (View *part : QList<View *>{m_journalImageView, m_journalNameLabel, m_ivNewFlag})
        contentView()->addSubview(part);
}

JournalCollectionViewCell::~JournalCollectionViewCell() = default;

void JournalCollectionViewCell::updateCellWithJournalModel(const JournalModel &journal)
{
    ImageViewLoading::setImageWithURL(m_journalImageView, journal.cover, QStringLiteral("journal_placeholder"));
    m_journalNameLabel->setText(journal.volume);
    setAccessibilityLabel(journal.volume);
    // A reused cell may still show the mark of the volume it held before.
    isNewJournal(false);
}

void JournalCollectionViewCell::isNewJournal(bool isNew)
{
    m_ivNewFlag->setHidden(!isNew);
}
