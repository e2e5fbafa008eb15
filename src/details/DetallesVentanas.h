#pragma once

// The casilla detail lists and their entries (credits, donations, foreign-source
// credit, reorganised companies, Amazonía investments) and the detail entry
// dialogs of the declaration window's grids (exports, representation
// expenses, assets in disuse, research projects, international income,
// collaboration contracts and their members).
void RegistraDetallesVentanas();
