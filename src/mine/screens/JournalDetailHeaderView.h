#pragma once

#include "platform/ui/table/CollectionReusableView.h"

#include <QSizeF>

class ImageView;
class Label;
class MagazineModel;
class TextView;

// The volume grid's header: the magazine's cover, name, number of volumes and newest volume.
class JournalDetailHeaderView : public CollectionReusableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalDetailHeaderView)

public:
    static inline const QString kReuseIdentifier = QStringLiteral("JournalDetailHeaderView");
    static constexpr double kHeaderHeight = 170;

    static JournalDetailHeaderView *journalDetailHeaderView();
    explicit JournalDetailHeaderView(const QRectF &frame = QRectF(0, 0, 375, kHeaderHeight));
    ~JournalDetailHeaderView() override;

    // Fills the header and fits its height to the content and its margins.
    void updateInfoWithMagazineModel(const MagazineModel &magazine);
    QSizeF sizeWithMagazineModel(const MagazineModel &magazine);

    View *vContent() const { return m_vContent; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblTotal() const { return m_lblTotal; }
    Label *lblUpdateInfo() const { return m_lblUpdateInfo; }
    TextView *tvIntro() const { return m_tvIntro; }
    ImageView *ivJournal() const { return m_ivJournal; }

private:
    View *m_vContent = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblTotal = nullptr;
    Label *m_lblUpdateInfo = nullptr;
    TextView *m_tvIntro = nullptr;
    ImageView *m_ivJournal = nullptr;
};
