#pragma once

#include "blog/data/BlogCellModel.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/foundation/StringAt.h"

class CellFooter;
class CellHeader;
class LinkLabel;

// A post row: a white card holding the header, the text with its mentions coloured (and
// inert) and the footer. The record goes into the views on the first layout pass after it is
// set or the cell reused. Lists measure rows with heightForData on one kept cell, from fonts
// and fixed offsets, without laying a row out.
class BaseBlogCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaseBlogCell)

public:
    // The width the cell is drawn for; a table of another width stretches it.
    static constexpr double sceneWidth = 375;

    explicit BaseBlogCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~BaseBlogCell() override;

    View *rootView() const { return m_rootView; }
    CellHeader *cellHeader() const { return m_cellHeader; }
    LinkLabel *lblContent() const { return m_lblContent; }
    CellFooter *cellFooter() const { return m_cellFooter; }
    bool dataLoaded() const { return m_dataLoaded; }
    const QList<StringAt::AtMention> &atRanges() const { return m_atRanges; }

    BlogCellModel::Ptr cellModel() const { return m_cellModel; }
    void setCellModel(const BlogCellModel::Ptr &model);

    virtual float heightForData(const BlogCellModel &model) const;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    virtual void loadData();
    // The height the text takes in the text label's font at its width.
    float textHeight(const QString &text) const;

private:
    View *m_rootView = nullptr;
    CellHeader *m_cellHeader = nullptr;
    LinkLabel *m_lblContent = nullptr;
    CellFooter *m_cellFooter = nullptr;
    BlogCellModel::Ptr m_cellModel;
    bool m_dataLoaded = false;
    QList<StringAt::AtMention> m_atRanges;
};
