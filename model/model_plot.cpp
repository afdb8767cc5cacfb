// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "model_plot.h"

namespace razu::model {

std::string ModelSvg(const ModelResult&, const std::string&)
{
    throw ModelError("Plots are not drawn yet.");
}

} // namespace razu::model
