/*
 * Declares the participant cell and its fixed size, which serves both as the default frame and as
 * the item size of the list screen's layout.
 */
#pragma once

#include "platform/ui/table/CollectionViewCell.h"

#include <memory>

class ImageView;
class Label;
class StudentModel;

// One participant in the grid: the round photo (tag 1) over the name (tag 2).
class StudentCollectionCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentCollectionCell)

public:
    static constexpr double itemWidth = 80;
    // Holds the photo from 8 to 58 and the name from 62 to 80, with 6 left below.
    static constexpr double itemHeight = 86;

    explicit StudentCollectionCell(const QRectF &frame = QRectF(0, 0, itemWidth, itemHeight));
    ~StudentCollectionCell() override;

    void fillStudentData(const std::shared_ptr<StudentModel> &student);

    ImageView *ivPhoto() const { return m_ivPhoto; }
    Label *lblName() const { return m_lblName; }

private:
    ImageView *m_ivPhoto = nullptr;
    Label *m_lblName = nullptr;
};
