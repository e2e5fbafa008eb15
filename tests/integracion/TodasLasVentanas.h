#pragma once

// Registers every window of morvel, as its main does.
void RegistraTodasLasVentanas();
