#include "FiltrosEntrada.h"

#include "Utilitarios.h"

namespace FiltrosEntrada {

namespace {
bool EsLetra(int t) { return (t >= 'A' && t <= 'Z') || (t >= 'a' && t <= 'z'); }
bool EsDigito(int t) { return t >= '0' && t <= '9'; }
}  // namespace

int Nombre(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    return EsLetra(t) || EsDigito(t) || t == 209 || t == ' ' || t == 8 ? t : 0;
}

int Documento(int tecla, bool soloDigitos) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    if (EsDigito(t) || t == 8) return t;
    return !soloDigitos && EsLetra(t) ? t : 0;
}

int Importe(int tecla) { return oUtilidad.TeclaNumerica(tecla, false, 0, 0); }

int ConPunto(int tecla, const QString& texto) {
    if (tecla == '.' && texto.contains(u'.')) return 0;
    return oUtilidad.TeclaNumerica(tecla, true, 0, 0);
}

int Letras(int tecla) {
    const int t = oUtilidad.TeclaMayuscula(tecla);
    return oUtilidad.TeclaLetra(t, true);
}

}  // namespace FiltrosEntrada

CajaImporte* CajaEntrada(QWidget* padre, const QString& nombre, int largo, CajaImporte::Filtro filtro, bool importe) {
    auto* c = new CajaImporte(padre);
    c->setObjectName(nombre);
    if (largo > 0) c->setMaxLength(largo);
    if (!importe) c->FijaComoTexto();
    c->FijaFiltro(std::move(filtro));
    return c;
}
