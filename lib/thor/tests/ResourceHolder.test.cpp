// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ResourceHolder.hpp>
#include <thor/Resources.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

// A resource that loads from any path named "good..." and counts its load attempts.
struct FakeResource
{
    // Static because the tests never hold the object that is being loaded: they pass a loader to
    // the holder and read the count through the type.
    static inline int loadAttempts = 0;

    bool loadFromFile(const std::string& path)
    {
        // Counted before the outcome is known, so a load that fails counts as well.
        ++loadAttempts;
        value = path;
        // Searching backwards from index 0 can match only at the very start, which makes this a
        // prefix test: "good2.png" loads, "Assets/missing.png" does not.
        return path.rfind("good", 0) == 0;
    }

    bool loadFromFile(const std::string& path, int extra)
    {
        // Delegating keeps this a single attempt. It has to come before the next assignment,
        // because the one-argument overload sets value to the bare path; "good.frag" with 2 must
        // end as "good.frag#2".
        const bool loaded = loadFromFile(path);
        value = path + "#" + std::to_string(extra);
        return loaded;
    }

    std::string value;
};

using Holder = thor::ResourceHolder<FakeResource, int>;

// Turns a throw into a comparable string. When nothing is thrown, the fallback text makes the
// caller's comparison fail visibly; an exception not derived from std::exception passes through.
std::string messageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "no exception";
}

class ResourceHolderTest : public ::testing::Test
{
protected:
    // Each test gets a new fixture, and so an empty holder, but the static count would carry over
    // from the test before.
    void SetUp() override { FakeResource::loadAttempts = 0; }

    Holder holder;
};

TEST_F(ResourceHolderTest, AcquiredResourceIsReturnedAndAccessibleByIdAtTheSameAddress)
{
    FakeResource& acquired = holder.acquire(7, thor::Resources::fromFile<FakeResource>("good.png"));
    // The second resource goes in before the first reference is read, so the checks below also
    // show that adding an entry leaves earlier references valid.
    holder.acquire(8, thor::Resources::fromFile<FakeResource>("good2.png"));

    EXPECT_EQ(acquired.value, "good.png");
    EXPECT_EQ(&holder[7], &acquired);
    EXPECT_EQ(std::as_const(holder)[8].value, "good2.png");
}

TEST_F(ResourceHolderTest, ExtraLoaderArgumentIsPassedOnAndNamedInTheInfo)
{
    const auto loader = thor::Resources::fromFile<FakeResource>("good.frag", 2);
    EXPECT_EQ(loader.getInfo(), "[FromFile] good.frag; 2");
    EXPECT_EQ(holder.acquire(1, loader).value, "good.frag#2");
}

TEST_F(ResourceHolderTest, KnownIdUnderDefaultStrategyThrowsWithoutRunningTheLoader)
{
    holder.acquire(1, thor::Resources::fromFile<FakeResource>("good.png"));
    const auto message = messageOf([&] { holder.acquire(1, thor::Resources::fromFile<FakeResource>("good.png")); });

    EXPECT_EQ(message, "Failed to load resource, ID already stored in ResourceHolder");
    // The one attempt belongs to the first acquire.
    EXPECT_EQ(FakeResource::loadAttempts, 1);
}

TEST_F(ResourceHolderTest, IdNotStoredThrowsOnAccess)
{
    // Another ID is stored first, so the lookups below miss in a holder that isn't empty.
    holder.acquire(4, thor::Resources::fromFile<FakeResource>("good"));
    const Holder& constHolder = holder;
    EXPECT_EQ(messageOf([&] { holder[3]; }), "Failed to access resource, ID not currently stored in ResourceHolder");
    EXPECT_EQ(messageOf([&] { constHolder[3]; }), "Failed to access resource, ID not currently stored in ResourceHolder");
}

TEST_F(ResourceHolderTest, LoaderFailureThrowsWithTheSourceAndStoresNothing)
{
    const auto message = messageOf([&] { holder.acquire(5, thor::Resources::fromFile<FakeResource>("Assets/missing.png")); });

    EXPECT_EQ(message, "Failed to load resource \"[FromFile] Assets/missing.png\"");
    EXPECT_THROW(holder[5], thor::ResourceAccessException);
}

TEST_F(ResourceHolderTest, DirectoryInPlaceOfAFileFailsLikeAMissingFileWithoutTouchingIt)
{
    // Named "good..." so that only the regular-file check can make it fail.
    const auto directory = std::filesystem::temp_directory_path() / "good-thor-directory";
    std::filesystem::create_directories(directory);

    const auto message = messageOf([&] { holder.acquire(5, thor::Resources::fromFile<FakeResource>(directory.string())); });

    EXPECT_EQ(message, "Failed to load resource \"[FromFile] " + directory.string() + "\"");
    // Zero attempts shows that the path was refused before loadFromFile was called.
    EXPECT_EQ(FakeResource::loadAttempts, 0);
    std::filesystem::remove(directory);
}

} // namespace
