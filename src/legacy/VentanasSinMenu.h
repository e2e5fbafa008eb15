#pragma once

// Registers the windows that no menu of this edition opens: the entry of a
// service expense with a non-domiciled person and the list of those subject
// to withholding, the investment-abroad and trust-investment entries, the two
// payment import windows and the prior-year loss dialog. Their keys open them
// through AbreDetalle.
void RegistraVentanasSinMenu();
