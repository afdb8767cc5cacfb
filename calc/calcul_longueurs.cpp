#include "calcul_longueurs.h"

#include "format_length.h"

namespace razu {

template <class Ext>
Quantities ComputeQuantities(std::int32_t frequencyKHz)
{
    static_assert(std::numeric_limits<Ext>::digits == 64);
    // The extended values nearest to 0.95, 0.05 and 0.15.
    static const Ext upperWireFactor = ExtendedFromBits<Ext>(0xf333333333333333u, -64);
    static const Ext lowerWireExtra = ExtendedFromBits<Ext>(0xcccccccccccccccdu, -68);
    static const Ext spacingFactor = ExtendedFromBits<Ext>(0x999999999999999au, -66);
    const auto stored = [](const Ext& value) { return StoredDouble(value); };
    const auto load = [](double value) { return ExtendedFromDouble<Ext>(value); };

    Quantities q;
    q.f = stored(Ext(frequencyKHz) / Ext(1000));
    q.d = stored(Ext(300) / load(q.f) / Ext(2) * upperWireFactor);
    q.a = stored(lowerWireExtra + load(q.d));
    // The wavelength is formed again from the stored frequency.
    q.h = stored(Ext(300) / load(q.f) * spacingFactor);
    q.s = stored(load(q.d) / Ext(2));
    return q;
}

template Quantities ComputeQuantities<PortableExtended>(std::int32_t);
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
template Quantities ComputeQuantities<long double>(std::int32_t);
#endif

LongueurTexts FormatQuantities(const Quantities& q, char decimalSeparator)
{
    const auto length = [decimalSeparator](double metres) {
        return FormatLength(metres, decimalSeparator) + "m";
    };
    const std::string half = length(q.s);
    return {length(q.a), length(q.h), half, half};
}

} // namespace razu
