#pragma once

#include "platform/ui/table/CollectionViewCell.h"

#include <functional>

class BirthStaffModel;
class Button;
class ImageView;
class Label;

// A colleague whose birthday is today: avatar, name, department, the wishes received so far
// and the button that sends one, usable until the user has wished them.
class BirthdayWishesCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirthdayWishesCell)

public:
    static inline const QString kIdentifier = QStringLiteral("BirthdayWishesCell");
    static constexpr double itemWidth = 110;
    static constexpr double itemHeight = 160;

    BirthdayWishesCell();
    ~BirthdayWishesCell() override;

    void setupCellWithStaffModel(const BirthStaffModel &staff);
    // Called by the wish button when set.
    std::function<void(BirthdayWishesCell *)> wishUser;
    void actionWish();

    View *contentBackgroundView() const { return m_contentBackgroundView; }
    ImageView *headImageView() const { return m_headImageView; }
    Label *nameLabel() const { return m_nameLabel; }
    Label *departmentLabel() const { return m_departmentLabel; }
    Button *blessButton() const { return m_blessButton; }
    Label *blessCountLabel() const { return m_blessCountLabel; }

private:
    View *m_contentBackgroundView = nullptr;
    ImageView *m_headImageView = nullptr;
    Label *m_nameLabel = nullptr;
    Label *m_departmentLabel = nullptr;
    Button *m_blessButton = nullptr;
    Label *m_blessCountLabel = nullptr;
};
