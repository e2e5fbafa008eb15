#pragma once
// Builders of the module table definitions: columns are written compactly as
// "name:type" tokens (B Byte, I Integer, L Long, D Double, F Date, Tn Text(n),
// Vn VARCHAR(n), stored as Text(n)) so that each family reads like its layout.
#include <QStringList>
#include <vector>

#include "Esquema.h"

namespace Esquema::Def {

std::vector<Columna> Columnas(const char* definicion);
QStringList Nombres(const char* lista);
Tabla Crea(const QString& nombre, const char* columnas, const char* clave);

// The same layout under another name.
Tabla Renombra(Tabla t, const QString& nombre);
// The history copy: "H" + name, correl Text(3) after the column `trasColumna`
// and, in the key, after `trasClave` ("" puts it last).
Tabla Historia(const Tabla& t, const QString& trasColumna, const QString& trasClave);
inline Tabla Historia(const Tabla& t, const QString& tras) { return Historia(t, tras, tras); }
// The work copy: "TMP" + name.
inline Tabla Trabajo(const Tabla& t) { return Renombra(t, QStringLiteral("TMP") + t.nombre); }
Tabla SinColumna(Tabla t, const QString& columna);

// The families of each group.
void TablasDonaciones(std::vector<Tabla>& v);  // donations, credits, vehicles, research, international income
void TablasBalance(
    std::vector<Tabla>& v);  // trial balance, chart, fixed assets, financial statements, TMPACTA
void TablasMineria(std::vector<Tabla>& v);    // mining and hydrocarbon annexes
void TablasRegistros(std::vector<Tabla>& v);  // registers of the grids and of the entry dialogs
void TablasCasillas(std::vector<Tabla>& v);   // casilla detail lists and the tables without an editor

}  // namespace Esquema::Def

// Declaration key columns, written as most families write them.
#define ORV_DK "tip_doc_d:B doc_id_d:T15 periodo:T6 formulario:T4 "
#define ORV_K4 "tip_doc_d doc_id_d periodo formulario "
