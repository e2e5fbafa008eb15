#pragma once
#include <QString>

// The landscape listing of a detail table of the return, and the code
// look-ups the listings share.
void ImprimeDetalleTabla(const QString& tabla, const QString& titulo, int hoja);

QString DescTipoDoc044(const QString& codigo);
QString DescClaseActivo(const QString& codigo);
QString DescContrato(const QString& codigo);
QString DescCategoria(const QString& codigo);
QString DescCondicion(const QString& codigo);
QString DescActividad(const QString& codigo);
QString DescTipoBien(const QString& codigo);
QString DescBienAlquilado(const QString& codigo, const QString& tipo);
