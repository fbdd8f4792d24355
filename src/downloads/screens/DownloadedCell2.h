#pragma once

#include "downloads/data/DownloadedCell2Model.h"
#include "downloads/screens/DownloadedCell2Delegate.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"

class Button;
class ImageView;
class Label;
class LPLabel;

// A row of the downloaded tab: cover, title, size; the new size struck beside the old one and
// an update button while an update is offered; "已失效" for a course no longer offered.
class DownloadedCell2 final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedCell2)

public:
    static inline const QString identifier = QStringLiteral("DownloadedCell2");

    explicit DownloadedCell2(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DownloadedCell2() override;

    DownloadedCell2Model::Ptr model() const { return m_model; }
    void setModel(const DownloadedCell2Model::Ptr &model);
    void setDelegate(DownloadedCell2Delegate *delegate) { m_delegate.reset(delegate); }
    void update();

    ImageView *ivCover() const { return m_ivCover; }
    Label *lblTitle() const { return m_lblTitle; }
    LPLabel *lblCurrentSize() const { return m_lblCurrentSize; }
    Label *lblNewlySize() const { return m_lblNewlySize; }
    Button *btnUpdate() const { return m_btnUpdate; }
    View *vMask() const { return m_vMask; }
    View *vBottomLine() const { return m_vBottomLine; }

    void layoutSubviews() override;

private:
    DownloadedCell2Model::Ptr m_model;
    GuardedRef<DownloadedCell2Delegate> m_delegate;
    ImageView *m_ivCover = nullptr;
    Label *m_lblTitle = nullptr;
    LPLabel *m_lblCurrentSize = nullptr;
    Label *m_lblNewlySize = nullptr;
    Button *m_btnUpdate = nullptr;
    View *m_vMask = nullptr;
    View *m_vBottomLine = nullptr;
};
