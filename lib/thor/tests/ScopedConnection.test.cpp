// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ScopedConnection.hpp>
#include <thor/detail/ConnectedList.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace
{

// Counts by visiting, so a disconnected item is shown to be gone from the traversal itself and not
// just reported so by its connection.
int countOf(const thor::detail::ConnectedList<int>& list)
{
    int count = 0;
    list.forEach([&count](int) { ++count; });
    return count;
}

TEST(ScopedConnection, DisconnectsWhenDestroyedAndOnlyThen)
{
    thor::detail::ConnectedList<int> list;
    // Declared outside the block so that it can still be asked after the scoped owner is
    // destroyed.
    thor::Connection seen;
    {
        seen = list.add(1);
        const thor::ScopedConnection scoped(seen);
        EXPECT_TRUE(scoped.isConnected());
        EXPECT_EQ(countOf(list), 1);
    }
    EXPECT_FALSE(seen.isConnected());
    EXPECT_EQ(countOf(list), 0);
}

TEST(ScopedConnection, MovingHandsOverTheItemAndAssigningEndsTheOldOne)
{
    thor::detail::ConnectedList<int> list;
    const thor::Connection first = list.add(1);
    const thor::Connection second = list.add(2);

    thor::ScopedConnection owner(first);
    thor::ScopedConnection moved(std::move(owner));
    { const thor::ScopedConnection emptied = std::move(owner); }
    EXPECT_TRUE(first.isConnected()) << "a moved-from owner ends nothing";

    // Assigning ends item 1, which moved held until now, and takes over item 2. The temporary is
    // destroyed right after, already emptied, and must leave item 2 connected.
    moved = thor::ScopedConnection(second);
    EXPECT_FALSE(first.isConnected());
    EXPECT_TRUE(second.isConnected());
}

TEST(ScopedConnection, OutlivingTheContainerIsHarmless)
{
    thor::Connection connection;
    // The optional lets the list be destroyed by reset() while the scoped connection still exists;
    // its destructor then runs with no list left.
    std::optional<thor::detail::ConnectedList<int>> list(std::in_place);
    connection = list->add(1);
    const thor::ScopedConnection scoped(connection);
    list.reset();
    EXPECT_FALSE(scoped.isConnected());
}

} // namespace
