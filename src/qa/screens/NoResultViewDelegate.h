#pragma once

// What the no-result view of a search list asks of its list.
class NoResultViewDelegate
{
public:
    virtual ~NoResultViewDelegate() = default;
    // Back to the hot keywords of the search page.
    virtual void showHotKeywords() = 0;
    // Ask the question oneself.
    virtual void addNewQA() = 0;
    virtual void hiddenKeyBoard() = 0;
};
