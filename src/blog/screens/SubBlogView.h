#pragma once

#include "blog/data/SubBlogViewModel.h"
#include "platform/ui/View.h"

#include <functional>

class Label;
class MultiImageView;

// The excerpt a notice or nested row embeds: "@" and the author, the text with its mentions
// marked, and its pictures.
class SubBlogView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubBlogView)

public:
    using TapBlock = std::function<void(SubBlogView *)>;

    explicit SubBlogView(const QRectF &frame = QRectF());
    ~SubBlogView() override;

    Label *lblBlogger() const { return m_lblBlogger; }
    Label *lblContent() const { return m_lblContent; }
    MultiImageView *vImageContainer() const { return m_vImageContainer; }

    SubBlogViewModel::Ptr subBlogViewModel() const { return m_subBlogViewModel; }
    void setSubBlogViewModel(const SubBlogViewModel::Ptr &model);
    // Kept for the screens; a tap on the excerpt opens nothing yet.
    void setTapBlock(TapBlock block) { m_block = std::move(block); }

    float heightForData(const SubBlogViewModel *model) const;

    void prepareForReuse();
    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    void loadData();

    Label *m_lblBlogger = nullptr;
    Label *m_lblContent = nullptr;
    MultiImageView *m_vImageContainer = nullptr;
    SubBlogViewModel::Ptr m_subBlogViewModel;
    bool m_dataLoaded = false;
    TapBlock m_block;
};
