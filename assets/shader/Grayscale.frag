// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Draws whatever is drawn in shades of gray, once the game is over.
// The vertex colour still applies, and its alpha is kept, so faded sprites and text stay faded.
uniform sampler2D tex;

void main()
{
    vec4 colour = texture2D(tex, gl_TexCoord[0].xy) * gl_Color;
    // Rec. 601 luma weights: green looks brightest to the eye, blue darkest.
    float luminance = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(luminance), colour.a);
}
