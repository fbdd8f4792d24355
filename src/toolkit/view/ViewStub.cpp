/*
 * Holds a loaded view until waking puts it in the stub's place. The layout name and the block have
 * to be set before awakeFromNib() for that waking to use them.
 */
#include "toolkit/view/ViewStub.h"

#include "platform/ui/Xib.h"

ViewStub::ViewStub(const QRectF &frame)
    : View(frame)
{
}

ViewStub::~ViewStub()
{
    // A real view never put anywhere is the stub's alone.
    if (m_realView && !m_realView->parentWidget())
        delete m_realView.data();
}

void ViewStub::setLoadXib(const QString &name)
{
    // A view loaded earlier is deleted only while it has no parent; one already placed stays.
    if (m_realView && !m_realView->parentWidget())
        delete m_realView.data();
    m_realView = Xib::viewFromXib(name);
}

void ViewStub::onRealViewAwakeBlock(AwakeBlock block)
{
    if (block)
        m_onAwakeBlock = std::move(block);
}

void ViewStub::addRealView()
{
    View *superview = this->superview();
    if (!m_realView || !superview)
        return;
    m_realView->setFrame(frame());
    superview->addSubview(m_realView);
}

void ViewStub::removePlaceHolderView()
{
    removeFromSuperviewAndRelease();
}

void ViewStub::awakeFromNib()
{
    View::awakeFromNib();
    if (!superview())
        return;
    addRealView();
    // Runs after placing, so the real view already has its superview and frame. The block gets
    // null when there is no real view.
    if (m_onAwakeBlock)
        m_onAwakeBlock(m_realView);
    // Comes last, because addRealView() needs the stub's superview and frame.
    removePlaceHolderView();
}
