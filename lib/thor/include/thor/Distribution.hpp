// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace thor
{

/// A source of values of type T: either a constant or a function drawn anew on every call.
template <class T>
class Distribution
{
public:
    /// Always yields the given value.
    template <class U, std::enable_if_t<std::is_convertible_v<U, T>, int> = 0>
    Distribution(U constant) // NOLINT(google-explicit-constructor): constants convert implicitly by design
    : factory([value = static_cast<T>(constant)] { return value; })
    {
    }

    /// Calls the function for every value; it must return something convertible to T.
    template <class F, std::enable_if_t<!std::is_convertible_v<F, T> && std::is_invocable_r_v<T, const F&>, int> = 0>
    Distribution(F function) // NOLINT(google-explicit-constructor)
    : factory(std::move(function))
    {
    }

    T operator()() const { return factory(); }

private:
    std::function<T()> factory;
};

} // namespace thor
