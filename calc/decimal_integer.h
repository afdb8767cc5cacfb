// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace razu {

// A natural number in base 10^9, lowest limb first: enough arithmetic to
// write a double's exact value in decimal, in metres or in eighths of an
// inch. The standard library's floating-point to_chars would do the first,
// but not every toolchain the results must agree on has one, and printf's
// exactness differs between C libraries; exact integer arithmetic gives the
// same digits everywhere, with no 128-bit type.
class DecimalInteger
{
public:
    explicit DecimalInteger(std::uint64_t value)
    {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // Multiplies by factor^count, factor at most 2^30 so that a limb times
    // it and a carry fit in 64 bits.
    void MultiplyByPower(std::uint32_t factor, int count)
    {
        for (; count > 0; --count) {
            std::uint64_t carry = 0;
            for (std::uint32_t& limb : m_limbs) {
                const std::uint64_t product = std::uint64_t{limb} * factor + carry;
                limb = static_cast<std::uint32_t>(product % kBase);
                carry = product / kBase;
            }
            if (carry != 0)
                m_limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    // Multiplies by 2^count.
    void MultiplyByPowerOfTwo(int count)
    {
        MultiplyByPower(1u << 30, count / 30);
        MultiplyByPower(2, count % 30);
    }

    void Add(std::uint32_t value)
    {
        std::uint64_t carry = value;
        for (std::uint32_t& limb : m_limbs) {
            if (carry == 0)
                return;
            const std::uint64_t sum = limb + carry;
            limb = static_cast<std::uint32_t>(sum % kBase);
            carry = sum / kBase;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }

    // Divides by a divisor other than zero, rounding down; returns the
    // remainder.
    std::uint32_t DivideBy(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            const std::uint64_t current = remainder * kBase + m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (m_limbs.size() > 1 && m_limbs.back() == 0)
            m_limbs.pop_back();
        return static_cast<std::uint32_t>(remainder);
    }

    bool IsZero() const { return m_limbs.size() == 1 && m_limbs[0] == 0; }

    std::string Digits() const
    {
        std::string digits = std::to_string(m_limbs.back());
        for (std::size_t i = m_limbs.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(m_limbs[i]);
            digits.append(9 - limb.size(), '0');
            digits += limb;
        }
        return digits;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

} // namespace razu
