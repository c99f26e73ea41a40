// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Connection.hpp>
#include <thor/detail/ConnectedList.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Checks the handle that a list returns for an added item: it can remove that item and tells
// whether the item is still there, even through a copy, after the list has moved or once it is
// gone. itemsOf copies the items in visiting order, so one comparison covers both content and
// order.
std::vector<int> itemsOf(const thor::detail::ConnectedList<int>& list)
{
    std::vector<int> items;
    list.forEach([&items](int item) { items.push_back(item); });
    return items;
}

TEST(Connection, DefaultIsNotConnected)
{
    thor::Connection connection;
    EXPECT_FALSE(connection.isConnected());
    connection.disconnect();
}

TEST(Connection, DisconnectRemovesTheItemAndInformsEveryCopy)
{
    thor::detail::ConnectedList<int> list;
    list.add(1);
    const thor::Connection second = list.add(2);
    list.add(3);
    thor::Connection copy = second;

    copy.disconnect();

    EXPECT_EQ(itemsOf(list), (std::vector<int>{1, 3}));
    EXPECT_FALSE(second.isConnected());
    copy.disconnect();
    EXPECT_EQ(itemsOf(list), (std::vector<int>{1, 3}));
}

TEST(Connection, ItemsRemovedByTheOwnerOrWithItReportNotConnected)
{
    // Declared outside the block so that they outlive the list and can be asked about it
    // afterwards.
    thor::Connection removedByPredicate;
    thor::Connection survivor;
    {
        thor::detail::ConnectedList<int> list;
        removedByPredicate = list.add(4);
        survivor = list.add(5);
        list.removeIf([](int item) { return item == 4; });
        EXPECT_FALSE(removedByPredicate.isConnected());
        EXPECT_TRUE(survivor.isConnected());

        // Moving the owner keeps the connections working.
        thor::detail::ConnectedList<int> moved = std::move(list);
        // This connection came from the list before the move, yet it must remove the 5 from its
        // new owner.
        survivor.disconnect();
        EXPECT_TRUE(itemsOf(moved).empty());
        survivor = moved.add(6);
    }
    EXPECT_FALSE(survivor.isConnected());
}

} // namespace
