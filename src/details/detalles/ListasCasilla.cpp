#include "ListasCasilla.h"

DefListaDetalle DefListaCasilla() {
    DefListaDetalle d;
    d.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    d.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    d.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")};
    d.seleccionEliminar = {QStringLiteral("Tiene que seleccionar registro a eliminar.")};
    d.pregunta = QStringLiteral("¿ Esta seguro de eliminar el registro ? ");
    d.formatoTotal = QStringLiteral("##,###,###,###,##0");
    d.recuerdaPosicion = true;
    return d;
}
