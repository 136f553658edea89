#!/usr/bin/env python3
"""Writes the hand-made project files of in/ from the line table, one design per file.

Each file is 179 lines in code page 932 with CR LF. The result lines (46-64, 129-135,
150-177) hold texts that no calculation gives, so that a resave shows they are recomputed.
The expected files in expected/ are what Open and Save as make of them (didu_rcy resave).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def base():
    L = [''] * 179

    def put(n, v):
        L[n - 1] = v
    # Form3, lines 1-27: building-standard route, normal case, KA typed, mu typed, no cohesion.
    for n, v in enumerate(['True', 'False', '横浜市〜港北区', '24', '砂質土', '砂質土', '200', '100', '18', '24',
                           '0', '30', '0.5', '20', '30', '20', '', '0', '0.35',
                           'True', 'False', 'True', 'False', 'True', 'False', 'False', 'True'], 1):
        put(n, v)
    # Form4, lines 28-45: heel 1.6, toe 0.5, stem 0.2/0.35, slab 0.35, fill 2.5, embedment 0.6, q 10.
    for n, v in enumerate(['1', 'W1', '2.5', '0.6', '0', '0.35', '0.35', '0.35', '0.2', '0.35', '1.6', '0.5',
                           '0', '', '0', '0', '10', '0'], 28):
        put(n, v)
    for n in range(46, 65):
        put(n, 'stale')
    for n, v in enumerate(['True', 'False', 'True', 'False', 'True', 'False', ' 0 ', ' 0 ', ' m', '1kN/m',
                           'False', 'False', 'False', 'False', 'False'], 65):
        put(n, v)
    # Form19, 80-83: no key computed.
    for n, v in enumerate(['', '', '', ' 0 '], 80):
        put(n, v)
    # Form25, 84-91: no seismic method (normal case).
    for n, v in enumerate(['False', 'False', 'False', '', '', 'False', 'False', 'False'], 84):
        put(n, v)
    # Form14, 92-97: F >= 1.5.
    for n, v in enumerate(['True', 'False', 'False', 'False', 'False', 'False'], 92):
        put(n, v)
    # Form21, 98-111: creation state.
    for n in range(98, 108):
        put(n, 'False')
    for n, v in enumerate([' 0 ', '', '作用位置：底盤下端より', 'm'], 108):
        put(n, v)
    # Form22, 112-115: the cover dialog never used.
    # Form7, 116-178: KA typed, a bar at every location, design spacing 150, covers 60.
    for n, v in enumerate([' 0 ', ' 0 ', '', 'True', 'False', '0.35'], 116):
        put(n, v)
    for i in range(7):
        put(122 + i, ' %d ' % (4 + 2 * i))
        put(129 + i, '999')
        put(136 + i, '150')
        put(143 + i, '60')
    for n in range(150, 178):
        put(n, 'stale')
    put(178, ' 0 ')
    put(179, ' 0 ')
    return L


def no_row(L, first_combo_line):
    """A location the wall does not have: no bar, no spacing."""
    i = first_combo_line - 122
    L[122 + i - 1] = '-1 '
    L[136 + i - 1] = ''


def fixtures():
    f = {}

    L = base()
    no_row(L, 125)  # D: heel 1.6 has it; keep
    L = base()
    for combo in (127, 128):  # F (toe 0.5) and G (no key)
        no_row(L, combo)
    f['normal_typed'] = L

    L = base()
    L[38 - 1] = '1.0'  # heel of exactly 1 m: C and D
    L[39 - 1] = '1.0'  # toe of exactly 1 m: E and F
    no_row(L, 128)
    f['normal_heel_1_0'] = L

    L = base()
    L[38 - 1] = '0.8'  # heel 0.8: C only
    L[39 - 1] = '0'    # no toe
    L[67 - 1] = 'False'
    for combo in (125, 126, 127, 128):
        no_row(L, combo)
    f['normal_heel_0_8_no_toe'] = L

    L = base()
    L[38 - 1] = '0'    # no heel
    L[39 - 1] = '1.2'
    L[37 - 1] = '0.4'
    for combo in (124, 125, 128):
        no_row(L, combo)
    f['normal_no_heel'] = L

    L = base()
    L[69 - 1] = 'False'
    L[70 - 1] = 'True'  # a shear key, computed
    L[80 - 1], L[81 - 1], L[82 - 1] = '0.4', '1.1', '0.4'
    no_row(L, 127)
    f['normal_key'] = L

    L = base()
    L[69 - 1] = 'False'
    L[70 - 1] = 'True'  # a key chosen without its height
    L[80 - 1] = ''
    no_row(L, 127)
    no_row(L, 128)
    f['normal_key_without_height'] = L

    L = base()
    # KA and the members' coefficient computed; mu = tan phiB.
    L[19 - 1] = '0.297'
    L[20 - 1], L[21 - 1] = 'False', 'True'
    L[13 - 1] = '0.9'
    L[24 - 1], L[25 - 1] = 'False', 'True'
    L[119 - 1], L[120 - 1] = 'False', 'True'
    L[121 - 1] = '0.111'
    for combo in (127, 128):
        no_row(L, combo)
    f['normal_computed'] = L

    L = base()
    # Seismic, method 1 (seismic earth pressure), KA computed, delta computed: the delta that
    # "計算する" gives for phi 30, beta 0, Kh 0.2, Kv 0, and the KA computed with it.
    L[17 - 1] = '300'
    L[14 - 1] = '25.68'
    L[19 - 1] = '0.461'
    L[20 - 1], L[21 - 1] = 'False', 'True'
    L[22 - 1], L[23 - 1] = 'False', 'True'
    L[84 - 1] = 'True'
    L[87 - 1], L[88 - 1] = '0.2', '0'
    for n in range(92, 98):
        L[n - 1] = 'False'
    L[98 - 1] = 'True'   # F >= 1.0
    L[102 - 1] = 'True'  # sliding F >= 1.0
    L[121 - 1] = '0.45'
    for combo in (127, 128):
        no_row(L, combo)
    L[179 - 1] = ' 1 '
    f['seismic_method1'] = L

    L = base()
    # Seismic, method 2 (inertia + normal earth pressure), KA typed, surcharge inertia.
    L[17 - 1] = '300'
    L[22 - 1], L[23 - 1] = 'False', 'True'
    L[85 - 1] = 'True'
    L[87 - 1], L[88 - 1] = '0.2', '0'
    for n in range(92, 98):
        L[n - 1] = 'False'
    L[99 - 1] = 'True'   # F >= 1.2
    L[103 - 1] = 'True'  # sliding F >= 1.2
    L[108 - 1], L[109 - 1] = ' 1 ', '3.1'
    L[116 - 1], L[118 - 1] = ' 1 ', '3.1'
    L[117 - 1] = ' 1 '
    for combo in (127, 128):
        no_row(L, combo)
    L[179 - 1] = ''
    f['seismic_method2'] = L

    L = base()
    # Normal case: F >= 1.5 and e <= B/6, cohesion considered with A', a fence, the 5 kN/m2
    # deduction, the vertical components not counted, the front soil left out.
    L[18 - 1] = '10'
    L[26 - 1], L[27 - 1] = 'True', 'False'
    L[41 - 1] = '1.0'
    L[65 - 1], L[66 - 1] = 'False', 'True'
    L[67 - 1], L[68 - 1] = 'False', 'True'
    L[71 - 1], L[72 - 1] = ' 1 ', ' 1 '
    for n in range(75, 80):
        L[n - 1] = 'True'
    L[92 - 1], L[97 - 1] = 'False', 'True'
    L[95 - 1] = 'True'
    for combo in (127, 128):
        no_row(L, combo)
    f['normal_combined_cohesion_fence'] = L

    L = base()
    # Seismic, method 2, F >= 1.2 and e <= B/3, effective width without deduction, covers
    # changed in the cover dialog.
    L[17 - 1] = '300'
    L[22 - 1], L[23 - 1] = 'False', 'True'
    L[85 - 1] = 'True'
    L[87 - 1], L[88 - 1] = '0.25', '0.1'
    for n in range(92, 98):
        L[n - 1] = 'False'
    L[107 - 1] = 'True'  # F >= 1.2 and e <= B/3
    L[103 - 1] = 'True'  # sliding F >= 1.2
    L[105 - 1] = 'True'  # B without deduction
    for n, v in enumerate(['50', '70', '70', '60'], 112):
        L[n - 1] = v
    for n, v in enumerate(['50', '50', '70', '70', '70', '70', '60'], 143):
        L[n - 1] = v
    for combo in (127, 128):
        no_row(L, combo)
    f['seismic_combined_covers'] = L

    L = base()
    # Written on the road-earthwork route.
    L[1 - 1], L[2 - 1] = 'False', 'True'
    L[5 - 1], L[6 - 1] = '礫質土', '粘性土'
    for combo in (127, 128):
        no_row(L, combo)
    f['road_route'] = L

    # The section pages: the stem under seismic method 2 with the surcharge inertia and a stem
    # projecting 0.3 m above the fill.
    L = list(f['seismic_method2'])
    L[32 - 1] = '0.3'
    f['seismic_method2_projection'] = L

    # The allowable steel stress: at B "  D25" (below 5.745 cm2: the long-term 200) at a
    # spacing far wider than the computed one, NG in steel tension; at C "D25,D29" (5.745 cm2:
    # 195).
    L = base()
    L[123 - 1] = ' 10 '
    L[137 - 1] = '1000'
    L[124 - 1] = ' 11 '
    for combo in (127, 128):
        no_row(L, combo)
    f['normal_steel_rule'] = L

    # The heel cap ticked where the heel fixed-end moment exceeds the stem's.
    L = list(f['seismic_combined_covers'])
    L[117 - 1] = ' 1 '
    f['seismic_heel_cap'] = L

    # The resultant exactly at the middle of the base (e = 0): a front surcharge found for it.
    L = list(f['normal_computed'])
    L[45 - 1] = '3.44390869'
    f['normal_e_zero'] = L

    # Beyond the middle third on the toe side (e/B 0.19): a high wall on a short base, KA 0.5;
    # the stem fixed end NG in compression and tension.
    L = base()
    L[30 - 1] = '4.0'
    L[38 - 1], L[39 - 1] = '1.0', '1.0'
    L[19 - 1] = L[121 - 1] = '0.5'
    no_row(L, 128)
    f['normal_toe_side_beyond'] = L

    # Beyond the middle third on the heel side (e/B -0.19): a low fill under a slope of 30
    # degrees, a heel thickening to 1.5 m at its end, 0.1 m under the fill (H 1.6), a long
    # thin toe without soil, KA 0.05.
    L = base()
    L[11 - 1] = '30'
    L[30 - 1] = '1.0'
    L[34 - 1], L[35 - 1] = '1.5', '0.2'
    L[36 - 1], L[37 - 1] = '0.2', '0.2'
    L[38 - 1], L[39 - 1] = '3.0', '2.0'
    L[19 - 1] = L[121 - 1] = '0.05'
    L[44 - 1] = '0'
    L[67 - 1], L[68 - 1] = 'False', 'True'
    no_row(L, 128)
    f['normal_heel_side_beyond'] = L

    # The reinforcement drawing.
    L = base()
    # A haunch, a front batter and an upstand; a key behind the toe root; A and B differ,
    # C and D differ.
    L[32 - 1] = '0.3'
    L[40 - 1] = '0.1'
    L[42 - 1], L[43 - 1] = '0.3', '0.3'
    L[69 - 1], L[70 - 1] = 'False', 'True'
    L[80 - 1], L[81 - 1], L[82 - 1] = '0.4', '1.1', '0.4'
    no_row(L, 127)
    f['normal_haunch_key'] = L

    L = base()
    # No heel, a haunch and a battered back face: a haunch with no heel to stand on, which
    # the wall calculation refuses; the file opens with the refusal and no results.
    L[38 - 1] = '0'
    L[34 - 1] = '0'
    L[39 - 1] = '1.2'
    L[37 - 1] = '0.45'
    L[42 - 1], L[43 - 1] = '0.2', '0.2'
    for combo in (124, 125):
        no_row(L, combo)
    f['normal_no_heel_haunch'] = L

    L = base()
    # A key under the toe.
    L[39 - 1] = '1.2'
    L[69 - 1], L[70 - 1] = 'False', 'True'
    L[80 - 1], L[81 - 1], L[82 - 1] = '0.4', '0.3', '0.4'
    f['normal_key_under_toe'] = L

    L = base()
    # A key at the toe root (B1 = B0) whose back face lies at the heel's middle, a heel of
    # 0.8 with a bar chosen at D but no spacing, a toe of 0.5 with a bar chosen at F but no
    # spacing.
    L[38 - 1] = '0.8'
    L[69 - 1], L[70 - 1] = 'False', 'True'
    L[80 - 1], L[81 - 1], L[82 - 1] = '0.4', '0.5', '0.75'
    L[139 - 1] = ''
    L[141 - 1] = ''
    f['normal_key_at_toe_root'] = L

    L = base()
    # No haunch, vertical faces, no upstand; A = B; the toe's bars on top under a heavy
    # front surcharge.
    L[36 - 1] = '0.3'
    L[37 - 1] = '0.3'
    L[39 - 1] = '1.2'
    L[45 - 1] = '300'
    L[123 - 1] = L[122 - 1]
    no_row(L, 128)
    f['normal_plain_toe_top'] = L

    L = base()
    # A 3 m wall on a 1.6 m base, drawn at a larger scale to fit the page.
    L[30 - 1], L[31 - 1] = '2.4', '0.6'
    L[36 - 1], L[37 - 1] = '0.3', '0.3'
    L[38 - 1], L[39 - 1] = '1.0', '0.3'
    for combo in (127, 128):
        no_row(L, combo)
    f['normal_tall_wall'] = L

    L = base()
    # A wall of 2.68 m on a 1.6 m base: it just fits at the scale of its base.
    L[30 - 1], L[31 - 1] = '2.08', '0.6'
    L[36 - 1], L[37 - 1] = '0.3', '0.3'
    L[38 - 1], L[39 - 1] = '1.0', '0.3'
    for combo in (127, 128):
        no_row(L, combo)
    f['normal_just_fits'] = L

    # --- The first page of the section chapter: its load figure, reactions and the members'
    # coefficient.
    L = base()
    # Heel 1.6 and toe 1.2 with thinner ends, a front batter, a haunch, the fill sloping 10°,
    # a fence of 1 m, a shear key, and the members' coefficient computed (Coulomb).
    L[11 - 1] = '10'
    L[34 - 1], L[35 - 1] = '0.3', '0.3'
    L[39 - 1] = '1.2'
    L[40 - 1] = '0.05'
    L[41 - 1] = '1.0'
    L[42 - 1], L[43 - 1] = '0.2', '0.2'
    L[69 - 1], L[70 - 1] = 'False', 'True'
    L[72 - 1] = ' 1 '
    L[80 - 1], L[81 - 1], L[82 - 1] = '0.4', '1.1', '0.4'
    L[119 - 1], L[120 - 1] = 'False', 'True'
    f['normal_key_fence_coulomb'] = L

    # Seismic, method 2 with the surcharge inertia, the stem 0.3 m above the fill, the
    # members' coefficient computed (Coulomb in the seismic case).
    L = list(f['seismic_method2'])
    L[32 - 1] = '0.3'
    L[119 - 1], L[120 - 1] = 'False', 'True'
    f['seismic_method2_inertia'] = L

    # Seismic, method 1 with the members' coefficient computed: θk and the KAE fraction.
    L = list(f['seismic_method1'])
    L[119 - 1], L[120 - 1] = 'False', 'True'
    f['seismic_method1_kae'] = L

    # Seismic, method 2 with the members' coefficient typed 0: the stem carries the inertia
    # of the wall and of the surcharge alone, so that rows A and B need no bars until the
    # seismic coefficients are applied.
    L = list(f['seismic_method2'])
    L[121 - 1] = '0'
    f['seismic_method2_stem_inertia_only'] = L

    # Heel 0.8 and toe 0.6: no centre locations.
    L = base()
    L[38 - 1], L[39 - 1] = '0.8', '0.6'
    for combo in (125, 127, 128):
        no_row(L, combo)
    f['normal_short_heel_toe'] = L

    # The resultant beyond the middle third on the toe side: heel 0.2, toe 1.5, a fill of
    # 3 m with KA 0.5.
    L = base()
    L[19 - 1] = '0.5'
    L[30 - 1] = '3.0'
    L[38 - 1], L[39 - 1] = '0.2', '1.5'
    for combo in (125, 128):
        no_row(L, combo)
    f['normal_toe_triangle'] = L

    # Beyond the middle third on the heel side: a low wall on a heel of 2 m without a toe,
    # pressed towards the heel end by the vertical component of a very large typed KA (25,
    # δ 30).
    L = base()
    L[14 - 1] = '30'
    L[19 - 1] = '25'
    L[30 - 1], L[31 - 1] = '0.5', '0.3'
    L[38 - 1], L[39 - 1] = '2.0', '0'
    L[35 - 1] = '0'
    L[67 - 1] = 'False'
    for combo in (126, 127, 128):
        no_row(L, combo)
    f['normal_heel_triangle'] = L

    # The resultant exactly at the centre of the base (e = 0 in single precision): heel 0.4,
    # toe 1.5 and the back surcharge chosen for it.
    L = base()
    L[38 - 1], L[39 - 1] = '0.4', '1.5'
    L[44 - 1] = '14.24746'
    for combo in (125, 128):
        no_row(L, combo)
    f['normal_uniform_pressure'] = L

    # β, θ and δ all 0 with the coefficient computed: the tan² form.
    L = base()
    L[16 - 1] = '0'
    L[36 - 1] = '0.35'
    L[119 - 1], L[120 - 1] = 'False', 'True'
    for combo in (127, 128):
        no_row(L, combo)
    f['normal_tan2'] = L
    return f


def main():
    for name, lines in fixtures().items():
        assert len(lines) == 179
        with open(os.path.join(HERE, 'in', name + '.rcy'), 'wb') as out:
            out.write(''.join(l + '\r\n' for l in lines).encode('cp932'))


if __name__ == '__main__':
    main()
