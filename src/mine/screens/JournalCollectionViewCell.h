#pragma once

#include "platform/ui/table/CollectionViewCell.h"

class ImageView;
class JournalModel;
class Label;

// A volume in the grid: its cover, its name and the new mark.
class JournalCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalCollectionViewCell)

public:
    static inline const QString kReuseIdentifier = QStringLiteral("JournalCollectionViewCell");
    static constexpr double kItemWidth = 100;
    static constexpr double kItemHeight = 168;

    explicit JournalCollectionViewCell(const QRectF &frame = QRectF(0, 0, kItemWidth, kItemHeight));
    ~JournalCollectionViewCell() override;

    // Cover and name; the new mark hidden.
    void updateCellWithJournalModel(const JournalModel &journal);
    void isNewJournal(bool isNew);

    ImageView *journalImageView() const { return m_journalImageView; }
    Label *journalNameLabel() const { return m_journalNameLabel; }
    ImageView *ivNewFlag() const { return m_ivNewFlag; }

private:
    ImageView *m_journalImageView = nullptr;
    Label *m_journalNameLabel = nullptr;
    ImageView *m_ivNewFlag = nullptr;
};
