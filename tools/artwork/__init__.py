"""Grimplan's artwork, drawn from code.

One subject per module: table (what is drawn and its resource names), common
(drawing helpers), set0 and set1 (the two tile sets), pieces (walls and doors),
buttons, toolbar, icon, toolbox, title (splash and About), sheet (the contact
sheet), tiles and build (assembling everything), resources (assets.rc and
file output).  build.generate(root) writes every file under root/assets/.
"""
