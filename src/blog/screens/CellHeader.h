#pragma once

#include "blog/data/CellHeaderModel.h"
#include "platform/ui/View.h"

#include <functional>

class Button;
class Control;
class ImageView;
class Label;

// The top of a row: avatar, name, hint, time, department and the "more" button that deletes
// or reports the post.
class CellHeader : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CellHeader)

public:
    using ButtonBlock = std::function<void(Button *)>;
    using ControlBlock = std::function<void(Control *)>;

    static constexpr double height = 60;
    static constexpr double maxNameWidth = 103;

    explicit CellHeader(const QRectF &frame = QRectF());
    ~CellHeader() override;

    ImageView *userIcon() const { return m_userIcon; }
    Label *lblUserName() const { return m_lblUserName; }
    Label *lblHint() const { return m_lblHint; }
    Label *lblTimestamp() const { return m_lblTimestamp; }
    Label *lblDepartment() const { return m_lblDepartment; }
    Button *btnMore() const { return m_btnMore; }
    // A bare control over the avatar and the name: it draws nothing of its own.
    Control *btnIndex() const { return m_btnIndex; }

    CellHeaderModel::Ptr cellHeaderModel() const { return m_cellHeaderModel; }
    void setCellHeaderModel(const CellHeaderModel::Ptr &model);
    // Hint types outside the known ones leave the hint as it is.
    void setHintType(int hintType);

    // The "more" button was tapped; dropped at reuse.
    void setReportBlock(ButtonBlock block) { m_doReport = std::move(block); }
    // The avatar or name was tapped; kept until replaced.
    void setIndexBlock(ControlBlock block) { m_doIndex = std::move(block); }

    void prepareForReuse();

private:
    ImageView *m_userIcon = nullptr;
    Label *m_lblUserName = nullptr;
    Label *m_lblHint = nullptr;
    Label *m_lblTimestamp = nullptr;
    Label *m_lblDepartment = nullptr;
    Button *m_btnMore = nullptr;
    Control *m_btnIndex = nullptr;
    CellHeaderModel::Ptr m_cellHeaderModel;
    ButtonBlock m_doReport;
    ControlBlock m_doIndex;
};
