#include "FilasBalance.h"

namespace Casillas {

namespace {

constexpr FilaBalance kActivoRevisado[] = {
    {"Caja y Bancos", 300}, {"Clientes", 301}, {"Cuentas por cobrar accionistas y personal", 302},
    {"Cuentas por cobrar diversas", 304}, {"Provision de Cuentas por Cobranza Dudosa", 303}, {"Mercaderías", 305},
    {"Productos terminados", 306}, {"Subproductos, desechos y desperdicios", 307}, {"Productos en proceso", 308},
    {"Materia prima y Auxiliares", 310}, {"Envases y embalajes", 311}, {"Suministros diversos", 313},
    {"Existencias por recibir", 314}, {"Otras cuentas del activo corriente", 315}, {"Valores", 316},
    {"Inmuebles, Maquinarias y Equipos", 317}, {"Depreciación de Inmueble Maquinaria y Equipo", 328},
    {"Intangibles", 325}, {"Amortización de Intangibles", 326}, {"Cargas Diferidas", 327},
    {"Otras cuentas del activo no corriente", 329}, {"TOTAL ACTIVO NETO", 330},
};

constexpr FilaBalance kActivoGeneral[] = {
    {"Caja y Bancos", 359}, {"Inv. valor razonab. y disp. P venta", 360}, {"Cuentas por cobrar com.- terceros", 361},
    {"Ctas por cobrar com - relacionadas", 362}, {"Ctas p cob per, acc, soc, dir y ger", 363},
    {"Cuentas por cobrar div. - terceros", 364}, {"Ctas por cobrar div. - relacionadas", 365},
    {"Serv. y otros contratad. p anticip.", 366}, {"Estimación de ctas cobranza dudosa", 367}, {"Mercaderias", 368},
    {"Productos terminados", 369}, {"Subproductos, desechos y desperdic.", 370}, {"Productos en proceso", 371},
    {"Materias primas", 372}, {"Mat. Auxiliar., sumin. y repuestos", 373}, {"Envases y embalajes", 374},
    {"Existencias por recibir", 375}, {"Desvalorización de existencias", 376},
    {"Activos no ctes manten. p la venta", 377}, {"Otros activos corrientes", 378}, {"Inversiones mobiliarias", 379},
    {"Inversiones inmobiliarias", 380}, {"Activ. adq. en arrendamiento finan.", 381},
    {"Inmuebles, maquinaria y equipo", 382}, {"Dep Inm, activ arren fin. e IME acum.", 383}, {"Intangibles", 384},
    {"Activos biológicos", 385}, {"Deprec. act. biol. amort y agota acum.", 386},
    {"Desvalorización de activo inmoviliz", 387}, {"Activo diferido", 388}, {"Otros activos no corrientes", 389},
    {"TOTAL ACTIVO NETO", 390},
};

constexpr FilaBalance kPasivoRevisado[] = {
    {"Sobregiros bancarios", 331}, {"Tributos por pagar", 332}, {"Remuneraciones y participaciones por pagar", 333},
    {"Proveedores", 335}, {"Dividendos por pagar", 336}, {"Cuentas por pagar diversas", 337},
    {"Beneficios sociales de los trabajadores", 338}, {"Provisiones diversas", 339}, {"Ganancias diferidas", 340},
    {"Otras cuentas del pasivo", 341}, {"TOTAL PASIVO", 342},
};

constexpr FilaBalance kPasivoGeneral[] = {
    {"Sobregiros bancarios", 401}, {"Trib y apor sis pen y salud p pagar", 402},
    {"Remuneraciones y participaciones por pagar", 403}, {"Ctas p pagar comercial - terceros", 404},
    {"Ctas p pagar comer - relacionadas", 405}, {"Ctas p pag acc, directrs y gerentes", 406},
    {"Ctas por pagar diversas - terceros", 407}, {"Ctas p pagar divers - relacionadas", 408},
    {"Obligaciones financieras", 409}, {"Provisiones", 410}, {"Pasivo diferido", 411}, {"TOTAL PASIVO", 412},
};

constexpr FilaBalance kPatrimonioRevisado[] = {
    {"Capital", 344}, {"Accionariado laboral", 345}, {"Capital adicional", 346}, {"Excedente de revaluación", 347},
    {"Utilidades Reinvertidas - Ley 27394", 348}, {"Reservas", 349}, {"Otras cuentas del patrimonio neto", 350},
    {"Resultados acumulados positivo", 352}, {"Resultados acumulados negativo", 353}, {"Utilidad de ejercicio", 354},
    {"Pérdida del ejercicio", 355}, {"TOTAL PATRIMONIO", 356}, {"TOTAL PASIVO Y PATRIMONIO", 358},
};

constexpr FilaBalance kPatrimonioGeneral[] = {
    {"Capital", 414}, {"Acciones de Inversión", 415}, {"Capital adicional positivo", 416},
    {"Capital adicional negativo", 417}, {"Resultados no realizados", 418}, {"Excedente de revaluación", 419},
    {"Reservas", 420}, {"Resultados acumulados positivo", 421}, {"Resultados acumulados negativo", 422},
    {"Utilidad de ejercicio", 423}, {"Pérdida del ejercicio", 424}, {"TOTAL PATRIMONIO", 425},
    {"TOTAL PASIVO Y PATRIMONIO", 426},
};

}  // namespace

std::span<const FilaBalance> FilasActivo(Plan plan) {
    if (plan == Plan::Revisado) return kActivoRevisado;
    return kActivoGeneral;
}

std::span<const FilaBalance> FilasPasivo(Plan plan) {
    if (plan == Plan::Revisado) return kPasivoRevisado;
    return kPasivoGeneral;
}

std::span<const FilaBalance> FilasPatrimonio(Plan plan) {
    if (plan == Plan::Revisado) return kPatrimonioRevisado;
    return kPatrimonioGeneral;
}

}  // namespace Casillas
