#include "ReadSlice.h"

ReadSlice::ReadSlice()
{
    m_clock.start();
}

bool ReadSlice::expired() const
{
    return m_clock.hasExpired(BudgetMs);
}
