#pragma once

#include "platform/ui/View.h"

#include <memory>

class ImageView;
class Label;
class StudentModel;

// One participant's badge on the detail's participants row: the photo over the name.
class StudentView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentView)

public:
    explicit StudentView(const QRectF &frame = QRectF(0, 0, 80, 78));
    ~StudentView() override;

    static StudentView *viewFromDefaultXib() { return new StudentView; }
    void fillContent(const std::shared_ptr<StudentModel> &student);

    ImageView *ivPhoto() const { return m_ivPhoto; }
    Label *lblName() const { return m_lblName; }

private:
    ImageView *m_ivPhoto = nullptr;
    Label *m_lblName = nullptr;
};
