#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <functional>

// A placeholder in a layout that stands for a view from another layout. When it wakes in its
// superview it puts the real view there in its own frame, hands it to the kept block and
// leaves; nothing else keeps it, so it is deleted then.
class ViewStub : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewStub)

public:
    using AwakeBlock = std::function<void(View *realView)>;

    explicit ViewStub(const QRectF &frame = QRectF());
    ~ViewStub() override;

    // Loads the real view from the named layout file.
    void setLoadXib(const QString &name);
    View *realView() const { return m_realView; }
    AwakeBlock onAwakeBlock() const { return m_onAwakeBlock; }
    // Keeps the block; an empty one is ignored.
    void onRealViewAwakeBlock(AwakeBlock block);

    // Puts the real view into the superview in the stub's frame.
    void addRealView();
    void removePlaceHolderView();

    void awakeFromNib() override;

private:
    QPointer<View> m_realView;
    AwakeBlock m_onAwakeBlock;
};
