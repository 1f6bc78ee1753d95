// The display history: the items shown before and after the current one, for Back and Forward.
#pragma once

#include <deque>

class CObject;
class CRecipeBook;

class DisplayHistory {
public:
    // The shown item goes to the front of the back list, unless it is already
    // the next step either way.
    void Push(CObject* object);
    // The item before the current one; the current one moves to the forward list.
    CObject* Back();
    CObject* Forward();
    // A deleted item leaves both lists so that no step leads to it.
    void Forget(const CObject* object);
    // A closed book leaves the lists with every chapter and recipe in it.
    void ForgetBook(const CRecipeBook& book);
    const std::deque<CObject*>& BackItems() const { return m_back; }
    const std::deque<CObject*>& ForwardItems() const { return m_forward; }

private:
    std::deque<CObject*> m_back;
    std::deque<CObject*> m_forward;
};
